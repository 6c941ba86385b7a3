#pragma once

// Icons the program makes itself, owned and destroyed exactly once.
#include "forms/XpmPicture.h"

#include <windows.h>

#include <utility>

namespace brimsel::win {

class Icon {
public:
    Icon() = default;
    explicit Icon(HICON icon) : icon_(icon) {}
    ~Icon()
    {
        if (icon_)
            DestroyIcon(icon_);
    }
    Icon(Icon&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}
    Icon& operator=(Icon&& other) noexcept
    {
        std::swap(icon_, other.icon_);
        return *this;
    }
    Icon(const Icon&) = delete;
    Icon& operator=(const Icon&) = delete;

    HICON get() const { return icon_; }

private:
    HICON icon_ = nullptr;
};

/// `picture` as an icon `size` pixels square, each pixel the nearest of the picture's, its
/// transparent pixels transparent. Throws std::runtime_error when the system refuses it.
Icon makeIcon(const forms::PixelPicture& picture, int size);

} // namespace brimsel::win
