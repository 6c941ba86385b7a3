// Time per build of ALBUMS.INF over a full collection: 199 albums with four disc folders and a
// dozen files each, on a warm tree.
#include "index/IndexBuildCommand.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class Collection {
public:
    Collection()
    {
        std::string pattern = (fs::temp_directory_path() / "brimsel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        root_ = pattern;
        for (int album = 0; album < 199; ++album) {
            const fs::path folder = root_ / ("Album " + std::to_string(1000 + album));
            for (int disc = 1; disc <= 4; ++disc)
                fs::create_directories(folder / ("CD" + std::to_string(disc)));
            for (int track = 1; track <= 12; ++track)
                std::ofstream(folder / ("Traccia " + std::to_string(track) + ".mp3"));
        }
    }
    ~Collection() { fs::remove_all(root_); }
    std::string path() const { return root_.string(); }

private:
    fs::path root_;
};

class AlwaysYes final : public brimsel::CommandFrontEnd {
public:
    brimsel::MessageAnswer showMessage(std::string_view, brimsel::MessageKind, brimsel::MessageButtons buttons) override
    {
        return buttons == brimsel::MessageButtons::YesNo ? brimsel::MessageAnswer::Yes : brimsel::MessageAnswer::Ok;
    }
};

void BM_BuildIndex(benchmark::State& state)
{
    const Collection collection;
    brimsel::platform::NativeFileSystem fs;
    std::string error;
    const std::optional<brimsel::platform::AnsiCodec> codec = brimsel::platform::AnsiCodec::open(error);
    if (!codec) {
        state.SkipWithError(error.c_str());
        return;
    }
    brimsel::IndexBuildCommand command(fs, *codec);
    const brimsel::BuildRequest request{collection.path(), true, "Raccolta"};
    AlwaysYes frontEnd;
    for (auto _ : state) {
        const brimsel::BuildResult result = command.run(request, frontEnd);
        if (result.outcome != brimsel::BuildOutcome::Written)
            state.SkipWithError("the build did not write the index");
    }
    state.counters["albums"] = command.table().albumCount() - 1;
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
