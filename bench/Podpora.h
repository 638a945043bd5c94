// A silent window and players and a repeatable random source: benchmarks measure the rules alone.
#pragma once

#include "game/MtNahoda.h"
#include "game/TicheOkno.h"
#include "game/TichyPrehravac.h"
