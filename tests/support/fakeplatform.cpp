#include "tests/support/fakeplatform.h"
