#include "engine/Log.h"

int main() {
    Engine::Log::Info("[varko-client] starting");
    return 0;
}
