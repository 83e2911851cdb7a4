/*
 * Holds the one shared set of services, which Use replaces whole and Current returns by reference.
 */
#include "game/services/OnlineServices.h"

namespace {
OnlineServices current;
}

void OnlineServices::Use(OnlineServices services) { current = std::move(services); }

const OnlineServices& OnlineServices::Current() { return current; }
