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
