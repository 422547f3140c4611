// Writing a whole buffer to a file descriptor.
#pragma once

#include <string_view>

namespace rt {

// Writes every byte of `bytes` to `fd`, going on after interrupted and partial writes. False on
// the first failed write, with errno saying why (EIO when the descriptor took no byte); what
// went before it stays written. Calls only write(2), so a signal handler may use it.
bool write_all(int fd, std::string_view bytes);

}  // namespace rt
