#pragma once

// The real file layer with the volumes a test chooses: real folders in a temporary folder stand
// for the drives and sticks a machine has, which a test cannot mount.
#include "platform/NativeFileSystem.h"

#include <utility>
#include <vector>

namespace brimsel::test {

class ChosenVolumes final : public platform::FileSystem {
public:
    explicit ChosenVolumes(std::vector<platform::Volume> volumes) : volumes_(std::move(volumes)) {}

    /// How often the volumes were asked for.
    int volumesAsked() const { return volumesAsked_; }

    std::vector<platform::Volume> volumes() const override
    {
        ++volumesAsked_;
        return volumes_;
    }

    std::string join(std::string_view folder, std::string_view name) const override
    {
        return native_.join(folder, name);
    }
    platform::ListingStart list(std::string_view folder, platform::AttributeSet requested,
                                const platform::EntrySieve& sieve) const override
    {
        return native_.list(folder, requested, sieve);
    }
    bool isFolder(std::string_view path) const override { return native_.isFolder(path); }
    std::int64_t freeSpace(std::string_view path) const override { return native_.freeSpace(path); }
    platform::Existence fileExists(std::string_view path) const override { return native_.fileExists(path); }
    platform::WriteResult writeFile(std::string_view path, std::string_view contents,
                                    platform::Replace replace) override
    {
        return native_.writeFile(path, contents, replace);
    }
    platform::WriteRefusal refusalToWrite(std::string_view path) const override { return native_.refusalToWrite(path); }
    platform::ReadResult readFile(std::string_view path, std::size_t limit, platform::FollowLink follow) const override
    {
        return native_.readFile(path, limit, follow);
    }
    std::string currentDirectory() const override { return native_.currentDirectory(); }
    std::optional<platform::IoError> changeDirectory(std::string_view path) override
    {
        return native_.changeDirectory(path);
    }
    platform::IoError describeError(int error) const override { return native_.describeError(error); }
    platform::ListingError classifyListingError(int error) const override
    {
        return native_.classifyListingError(error);
    }

private:
    platform::NativeFileSystem native_;
    std::vector<platform::Volume> volumes_;
    mutable int volumesAsked_ = 0;
};

} // namespace brimsel::test
