// midigen: turns one of our text scores into a Standard MIDI File.
//
//   midigen [--last-bars N] SCORE OUTPUT.MID
//
// --last-bars keeps only the end of the piece: a short file that ends exactly like the
// full one, for measuring the loop seam without playing the whole tune.

#include "arranger.h"
#include "score_parser.h"
#include "smf_writer.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

struct Options {
    long lastBars = 0; // 0 = the whole piece
    std::string score;
    std::string output;
};

bool parseOptions(int argc, char** argv, Options& options)
{
    int i = 1;
    if (argc == 5 && std::string(argv[1]) == "--last-bars") {
        try {
            options.lastBars = std::stol(argv[2]);
        } catch (const std::exception&) {
            return false;
        }
        if (options.lastBars < 1) return false;
        i = 3;
    }
    if (argc - i != 2) return false;
    options.score = argv[i];
    options.output = argv[i + 1];
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << "usage: midigen [--last-bars N] SCORE OUTPUT.MID\n";
        return 2;
    }
    std::ifstream in(options.score);
    if (!in) {
        std::cerr << "midigen: cannot read " << options.score << "\n";
        return 1;
    }

    midigen::Score score;
    try {
        score = midigen::ScoreParser().parse(in);
    } catch (const midigen::ScoreError& error) {
        std::cerr << options.score << ": " << error.what() << "\n";
        return 1;
    }
    auto arrangement = midigen::arrange(score);
    if (options.lastBars > 0)
        arrangement = midigen::lastBars(arrangement, score.ticksPerBar(), options.lastBars);
    const auto bytes = midigen::writeStandardMidiFile(score, arrangement);

    std::ofstream out(options.output, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "midigen: cannot write " << options.output << "\n";
        std::remove(options.output.c_str());
        return 1;
    }

    const double quarters = double(arrangement.lengthTicks) / midigen::kTicksPerQuarter;
    std::cout << options.output << ": " << arrangement.lengthTicks / score.ticksPerBar()
              << " bars, " << quarters * 60.0 / score.tempoBpm << " s\n";
    return 0;
}
