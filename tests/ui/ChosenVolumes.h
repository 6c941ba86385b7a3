#pragma once

// The real file layer with the volumes a test chooses: real folders in a temporary folder stand
// for the drives and sticks a machine has, which a test cannot mount.
#include "ForwardingFileSystem.h"
#include "platform/NativeFileSystem.h"

#include <utility>
#include <vector>

namespace brimsel::test {

class ChosenVolumes final : public ForwardingFileSystem<platform::NativeFileSystem> {
public:
    explicit ChosenVolumes(std::vector<platform::Volume> volumes) : volumes_(std::move(volumes)) {}

    /// How often the volumes were asked for.
    int volumesAsked() const { return volumesAsked_; }

    std::vector<platform::Volume> volumes() const override
    {
        ++volumesAsked_;
        return volumes_;
    }

private:
    std::vector<platform::Volume> volumes_;
    mutable int volumesAsked_ = 0;
};

} // namespace brimsel::test
