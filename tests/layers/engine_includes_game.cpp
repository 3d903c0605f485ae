// Compiled as engine code by CheckEngineLayer.cmake: a game header must not be found.
#include "game/Core/EventBus/EventBusSystem/EventBus.h"

int main() {
    return 0;
}
