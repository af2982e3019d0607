/*
 * Picks the judged note hits out of a run's log, in log order; a log that cannot be opened gives
 * an empty list.
 */
#include "HitLog.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace avsync {

std::vector<Hit> ReadHits(const std::filesystem::path& log) {
    std::vector<Hit> hits;
    std::ifstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(" note ");
        if (at == std::string::npos || line.find(" hit at music ") == std::string::npos) continue;
        Hit hit;
        // All three numbers must parse, or the line is dropped.
        if (std::sscanf(line.c_str() + at, " note %lf s lane %d hit at music %lf s", &hit.noteTime, &hit.lane,
                        &hit.musicTime) == 3)
            hits.push_back(hit);
    }
    return hits;
}

} // namespace avsync
