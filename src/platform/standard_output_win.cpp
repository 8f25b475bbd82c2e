/*
 * Empties stdout's buffer before switching its descriptor to untranslated bytes.
 */
#include "platform/standard_output.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void UseBinaryStandardOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}
