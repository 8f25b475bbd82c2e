#pragma once

// Standard output as bytes: "\n" stays "\n". On Windows a C runtime stream in text mode writes
// "\r\n" for it, so the scenario runner's dumps and the updater's one-line report would differ
// from the same program's output elsewhere. Call before anything is written.
void UseBinaryStandardOutput();
