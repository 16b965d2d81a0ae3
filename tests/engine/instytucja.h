#pragma once
// The engine tests' institution moved to the test-support library; this name
// stays for the window tests that still include it by its old path.
#include "../support/instytucja.h"
