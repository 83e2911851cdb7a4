#include "app/App.h"

namespace voltrix {
int RunApp(int, char**) { return 0; }
}
