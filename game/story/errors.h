#pragma once
// The story engine's error types live with the text helpers that raise them.
#include "util/errors.h"
