/*
 * Each override passes its arguments unchanged to the same method of inner_ and returns the answer
 * as it came, so a derived class replaces only the answers its test is about. Calls that the inner
 * object makes on itself do not pass through this wrapper: overriding fileExists here leaves the
 * inner readFile as it was.
 */
#pragma once

// A file layer that hands every call on to one it owns, for tests that change one or two of its
// answers by overriding them.
#include "platform/FileSystem.h"

namespace brimsel::test {

// Inner is held by value and made by its default constructor, so it needs one; a test sets it up
// afterwards through inner().
template <class Inner>
class ForwardingFileSystem : public platform::FileSystem {
public:
    Inner& inner() { return inner_; }

    std::string join(std::string_view folder, std::string_view name) const override
    {
        return inner_.join(folder, name);
    }
    platform::ListingStart list(std::string_view folder, platform::AttributeSet requested,
                                const platform::EntrySieve& sieve) const override
    {
        return inner_.list(folder, requested, sieve);
    }
    bool isFolder(std::string_view path) const override { return inner_.isFolder(path); }
    platform::Existence fileExists(std::string_view path) const override { return inner_.fileExists(path); }
    std::unique_ptr<platform::OpenFolder> openFolder(std::string_view path) override { return inner_.openFolder(path); }
    platform::ReadResult readFile(std::string_view path, std::size_t limit, platform::FollowLink follow) const override
    {
        return inner_.readFile(path, limit, follow);
    }
    std::string currentDirectory() const override { return inner_.currentDirectory(); }
    std::optional<platform::IoError> changeDirectory(std::string_view path) override
    {
        return inner_.changeDirectory(path);
    }
    std::vector<platform::Volume> volumes() const override { return inner_.volumes(); }
    platform::IoError describeError(int error) const override { return inner_.describeError(error); }
    platform::ListingError classifyListingError(int error) const override { return inner_.classifyListingError(error); }

protected:
    // Protected, so that an override can still ask for the real answer and alter it.
    Inner inner_;
};

} // namespace brimsel::test
