#pragma once
// Planted: two files that include each other.
#include "cli/CommandLine.h"
