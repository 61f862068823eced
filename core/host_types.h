#pragma once
// The record of one hosts entry: an IPv4 address, a domain and whether the mapping is in use.

#include "core/data_classes.h"

class TData_Host_Manager : public TData_Work_Mother
{
public:
    QString _IP;
    QString _Domain;
    bool _Is_Use = false;
};

// What the user enters for an entry in the add/modify dialog: the address and the domain.
struct TRecord_Host_Entry_Values
{
    QString _IP;
    QString _Domain;
};
