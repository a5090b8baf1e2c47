#pragma once

/// Lets the view of a sector be found from the sector. The simulation never calls it.
class LogicSectorListener {
public:
    virtual ~LogicSectorListener() = default;
};
