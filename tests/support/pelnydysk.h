#pragma once
// A full disk without a full disk: a file-size limit makes writes beyond it
// fail half-way, as ENOSPC does, for the duration of one call.

#include <functional>

// Runs `f` with a file-size limit of `bajtow` (SIGXFSZ ignored, so the write
// fails with an error instead of ending the test), then restores both.
void ZLimitemRozmiaru(long bajtow, const std::function<void()>& f);
