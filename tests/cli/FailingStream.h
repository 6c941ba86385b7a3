#pragma once

// An output stream that cannot be written, as standard output is on a full device or closed.
#include <ostream>
#include <streambuf>

namespace brimsel::test {

/// When the writes of a FailingStream fail.
enum class FailsAt {
    EveryWrite, ///< each write fails at once, as on a stream without a buffer
    Flush,      ///< writes are taken into a buffer and fail only once it is flushed, as stdio does
};

class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(FailsAt failsAt) : failsAt_(failsAt) {}

protected:
    int_type overflow(int_type c) override
    {
        pending_ = true;
        return failsAt_ == FailsAt::Flush ? traits_type::not_eof(c) : traits_type::eof();
    }
    std::streamsize xsputn(const char*, std::streamsize count) override
    {
        pending_ = true;
        return failsAt_ == FailsAt::Flush ? count : 0;
    }
    // A flush with nothing to write succeeds, as fflush does on a full device.
    int sync() override { return pending_ ? -1 : 0; }

private:
    FailsAt failsAt_;
    bool pending_ = false;
};

/// A stream whose buffer fails as `failsAt` says.
class FailingStream : private FailingBuffer, public std::ostream {
public:
    explicit FailingStream(FailsAt failsAt) : FailingBuffer(failsAt), std::ostream(static_cast<FailingBuffer*>(this)) {}
};

} // namespace brimsel::test
