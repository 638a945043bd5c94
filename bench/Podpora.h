// A silent window and players and a repeatable random source: benchmarks measure the rules alone.
#pragma once

#include "base/MtNahoda.h"
#include "base/TicheOkno.h"
#include "base/TichyPrehravac.h"
