#pragma once
// A clock that stands still at a set moment until a test moves it.

#include "core/clock.h"

namespace vntest {

class TFixed_Clock : public IClock
{
public:
    QDateTime F_Now() const override { return fNow; }
    void P_Set(const QDateTime& xcNow) { fNow = xcNow; }
    void P_Advance_Seconds(qint64 xcSeconds) { fNow = fNow.addSecs(xcSeconds); }

private:
    QDateTime fNow;
};

}  // namespace vntest
