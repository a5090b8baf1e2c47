#pragma once

#include "Logic/data/LogicData.h"

/// A name that a new player may be given. The row holds nothing else.
class LogicNamesData : public LogicData {};
