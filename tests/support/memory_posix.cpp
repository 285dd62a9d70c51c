/*
 * Looks a field up in a process's /proc status text, line by line.
 */
#include "memory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace tessaly_test {

long status_kib(const char* field, pid_t pid) {
  std::ifstream in(pid == 0 ? std::string("/proc/self/status") : "/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    // atol skips the padding before the number and stops at the unit.
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  }
  return -1;
}

}  // namespace tessaly_test
