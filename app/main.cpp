#include <cstdio>

#include "engine/core/App.h"

int main() {
    eng::App app;
    app.Step(1.0 / 60);
    std::printf("frames run: %lld\n", static_cast<long long>(app.Time().frameCount));
    return 0;
}
