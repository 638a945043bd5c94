// midigen: turns one of our text scores into a Standard MIDI File.
//
//   midigen SCORE OUTPUT.MID

#include "arranger.h"
#include "score_parser.h"
#include "smf_writer.h"

#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: midigen SCORE OUTPUT.MID\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "midigen: cannot read " << argv[1] << "\n";
        return 1;
    }

    midigen::Score score;
    try {
        score = midigen::ScoreParser().parse(in);
    } catch (const midigen::ScoreError& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    const auto arrangement = midigen::arrange(score);
    const auto bytes = midigen::writeStandardMidiFile(score, arrangement);

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "midigen: cannot write " << argv[2] << "\n";
        std::remove(argv[2]);
        return 1;
    }

    const double quarters = double(arrangement.lengthTicks) / midigen::kTicksPerQuarter;
    std::cout << argv[2] << ": " << arrangement.lengthTicks / score.ticksPerBar() << " bars, "
              << quarters * 60.0 / score.tempoBpm << " s\n";
    return 0;
}
