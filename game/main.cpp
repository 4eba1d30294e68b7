#include "engine/log.h"

int main() {
    engine::log::Info("Moonhollow starting");
    return 0;
}
