#include "platform/standard_output.h"

// POSIX streams have no text mode: nothing to change.
void UseBinaryStandardOutput() {}
