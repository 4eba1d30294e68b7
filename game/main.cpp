#include "engine/log.h"

int main() {
    engine::log::info("Moonhollow starting");
    return 0;
}
