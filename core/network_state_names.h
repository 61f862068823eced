#pragma once
// Display names of network states, kept for the family's network tools.

#include <array>

inline constexpr std::array<const char*, 22> cIP_Status_Names = {
    "IP_BUFFER_TOO_SMALL",   "IP_DEST_NET_UNREACHABLE", "IP_DEST_HOST_UNREACHABLE", "IP_DEST_PROT_UNREACHABLE",
    "IP_DEST_PORT_UNREACHABLE", "IP_NO_RESOURCES",      "IP_BAD_OPTION",            "IP_HW_ERROR",
    "IP_PACKET_TOO_BIG",     "IP_REQ_TIMED_OUT",        "IP_BAD_REQ",               "IP_BAD_ROUTE",
    "IP_TTL_EXPIRED_TRANSIT", "IP_TTL_EXPIRED_REASSEM", "IP_PARAM_PROBLEM",         "IP_SOURCE_QUENCH",
    "IP_OPTION_TOO_BIG",     "IP_BAD_DESTINATION",      "IP_ADDR_DELETED",          "IP_SPEC_MTU_CHANGE",
    "IP_MTU_CHANGE",         "IP_UNLOAD"};

inline constexpr std::array<const char*, 4> cARP_Entry_Type_Names = {"Other", "Invalid", "Dynamic", "Static"};

inline constexpr std::array<const char*, 12> cTCP_State_Names = {
    "closed",     "listen",  "syn_sent",  "syn_rcvd", "established", "fin_wait1",
    "fin_wait2", "close_wait", "closing", "last_ack", "time_wait",   "delete_tcb"};

inline constexpr std::array<const char*, 4> cRetransmission_Algorithm_Names = {"Const.Timeout", "MIL-STD-1778",
                                                                               "Van Jacobson", "Other"};

inline constexpr std::array<const char*, 4> cRoute_Type_Names = {"other", "invalid", "local", "remote"};

inline constexpr std::array<const char*, 18> cRoute_Protocol_Names = {
    "OTHER", "LOCAL", "NETMGMT", "ICMP",  "EGP",        "GGP",        "HELLO",  "RIP",    "IS_IS",
    "ES_IS", "CISCO", "BBN",     "OSPF",  "BGP",        "BOOTP",      "AUTOSTATIC", "STATIC", "NOT_DOD"};
