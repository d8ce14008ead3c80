#pragma once

#include "product/src/logic/closing/close_request.h"

// Closing a TCP connection on Linux, synchronously: the kernel's socket records (sock_diag)
// destroy the socket, which resets the connection; its program keeps running and reads
// ECONNABORTED on it.
namespace velkin::linux_closing {

// Asks the kernel for the socket of exactly `target` (one that no longer exists is gone, and a
// listener on the same port is never taken for it), then destroys that socket, named by its
// cookie so that no socket that took its place in between is. Reads the kernel's own answer:
// EPERM is the missing CAP_NET_ADMIN, EOPNOTSUPP a kernel without CONFIG_INET_DIAG_DESTROY.
CloseReport destroyConnection(const CloseTarget& target);

}  // namespace velkin::linux_closing
