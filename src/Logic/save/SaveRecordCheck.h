#pragma once

#include "Logic/save/SaveRecordError.h"

// The build installs this as FLATBUFFERS_ASSERT, so that an index past a vector's end, a table started inside another
// or a record ended without a required field throws in every build, where the library would abort or carry on.
#define SAVE_RECORD_CHECK(condition) \
    ((condition) ? void() : throw SaveRecordError("Save record breaks the rule " #condition))
