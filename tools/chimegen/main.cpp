// chimegen: synthesises the ring-pickup chime.
//
//   chimegen OUTPUT.WAV

#include "chime.h"
#include "wav_writer.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: chimegen OUTPUT.WAV\n";
        return 2;
    }
    const auto samples = chimegen::renderChime();
    // The samples are already scaled to a 0.7 peak, so the writer's clipping to [-1, 1] never cuts
    // them.
    if (!chimegen::writeWaveFile(argv[1], samples, chimegen::kSampleRate)) {
        std::cerr << "chimegen: cannot write " << argv[1] << "\n";
        // Drops whatever partial or empty file the failed write left at that path.
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
