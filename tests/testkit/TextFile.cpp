/*
 * Streams a file's whole buffer into a string, line breaks and all.
 */
#include "TextFile.h"

#include <fstream>
#include <sstream>

namespace testkit {

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testkit
