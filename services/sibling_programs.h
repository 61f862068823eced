#pragma once
// The family programs that this program talks to over the messenger (services/messenger.h), and the payloads it
// sends them. Payloads are JSON objects whose strings are escaped, so any text or address arrives as it was.
//
//   "Velnor TTS"          every text that the message window shows: event ae_TTS, payload {"Text": text}; never
//                          started when it is missing.
//   "Velnor Web Browser"  go to web: event ae_Need_On_Received, event id "10001", payload {"URL": address},
//                          started with the command-line object when it does not run; once started it answers with
//                          ae_Need_On_Received and event id "10001", and the address is sent again.
//   every installed family program: ae_Hi_I_m_Started at start and ae_Close when a messenger is freed.
//   a family program that started this one: the answer to its command-line object (ae_Need_On_Received with its
//                          event id).

#include <QString>

inline const QString cVelnor_TTS = QStringLiteral("Velnor TTS");
inline const QString cVelnor_Web_Browser = QStringLiteral("Velnor Web Browser");
inline const QString cWeb_Browser_Event_ID = QStringLiteral("10001");

// {"Text":"..."}: the payload of a text to speak.
QString F_TTS_Payload(const QString& xcText);
// {"URL":"..."}: the payload of an address to open.
QString F_Web_Browser_Payload(const QString& xcURL);
