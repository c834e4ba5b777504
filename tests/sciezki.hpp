// Files the tests use (the sample input sets, the program under test, the man
// page) are named relative to the folder of the test program, so that a test
// program compiles to the same object in every clone and build tree (the
// compiler cache finds it) and runs from any working folder.
#pragma once

#include <filesystem>
#include <string>

namespace testy {

// `wzgledna`, relative to the folder of the running program, as a full path.
inline std::string Obok_Programu(const char *wzgledna) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return (program.parent_path() / wzgledna).lexically_normal().string();
}

} // namespace testy
