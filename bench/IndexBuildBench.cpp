// Time per build of ALBUMS.INF over a full collection: 199 albums with four disc folders and a
// dozen files each, on a warm tree.
#include "TempDir.h"
#include "index/IndexBuildCommand.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <benchmark/benchmark.h>

namespace {

// 199 albums with four disc folders and a dozen tracks each.
void makeCollection(const brimsel::test::TempDir& collection)
{
    // Counting from 1000 gives every name four digits, Album 1000 to Album 1198, so text order and
    // number order agree.
    for (int album = 0; album < 199; ++album) {
        const std::string folder = "Album " + std::to_string(1000 + album) + "/";
        for (int disc = 1; disc <= 4; ++disc)
            collection.mkdir(folder + "CD" + std::to_string(disc));
        for (int track = 1; track <= 12; ++track)
            collection.write(folder + "Traccia " + std::to_string(track) + ".mp3");
    }
}

// Stands in for the user: Yes to a Yes/No question, Ok to anything else, so a build never waits
// for an answer.
class AlwaysYes final : public brimsel::CommandFrontEnd {
public:
    brimsel::MessageAnswer showMessage(std::string_view, brimsel::MessageKind, brimsel::MessageButtons buttons) override
    {
        return buttons == brimsel::MessageButtons::YesNo ? brimsel::MessageAnswer::Yes : brimsel::MessageAnswer::Ok;
    }
};

// The tree, the codec and the command are made once, before the loop, while the benchmark
// library's clock is not yet running; each iteration then measures one run() with the same
// request.
void BM_BuildIndex(benchmark::State& state)
{
    const brimsel::test::TempDir collection;
    makeCollection(collection);
    brimsel::platform::NativeFileSystem fs;
    std::string error;
    const std::optional<brimsel::platform::AnsiCodec> codec = brimsel::platform::AnsiCodec::open(error);
    // Without a codec no command can be made, so the error is reported in place of a time.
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
    // One comes off the table's count for the title's record, number 1 in a check report.
    state.counters["albums"] = command.table().albumCount() - 1;
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
