// SPDX-License-Identifier: GPL-3.0-or-later
/* Preloaded into a tool under test: every write to a file fails as on a full disk.
   What the tool says on its standard streams still gets through. */
#define _GNU_SOURCE
#include <errno.h>
#include <sys/syscall.h>
#include <unistd.h>

ssize_t write(int fd, const void* data, size_t size)
{
    if (fd <= STDERR_FILENO)
        return syscall(SYS_write, fd, data, size);
    errno = ENOSPC;
    return -1;
}
