#pragma once

#include <QString>

// Every personal text and web address that the About and author windows show
// or open, in one place so that they are easy to change. The people, places
// and accounts are invented; the telephone number lies in the range kept
// for fiction.
namespace contact {

// The maker, shown in the About window.
inline const QString kMakerWebSite = QStringLiteral("http://www.orvikrozaraded.example");
inline const QString kMakerFacebookText = QStringLiteral("facebook.com/OrvikRozaraded");
inline const QString kMakerFacebookAddress = QStringLiteral("http://www.facebook.com/OrvikRozaraded");
inline const QString kMakerTwitterText = QStringLiteral("twitter.com/OrvikRozaraded");
inline const QString kMakerTwitterAddress = QStringLiteral("https://www.twitter.com/OrvikRozaraded");

// The author, shown in both windows.
inline const QString kAuthorName = QStringLiteral("Orvik Rozaraded");
inline const QString kAuthorHomePlace = QStringLiteral("Velmarsk");
inline const QString kAuthorStudies =
        QStringLiteral("Brennow College, Kestrava - B.Sc. Computer Science, Batch 2011-2014");
inline const QString kAuthorMobile = QStringLiteral("(202) 555-0147");
// Written before each mail domain, so that the pair reads as one address.
inline const QString kAuthorMailUser = QStringLiteral("orvik_rozaraded_apps@");
inline const QString kAuthorFacebookText = QStringLiteral("facebook.com/orvik.roza");
inline const QString kAuthorFacebookAddress = QStringLiteral("http://www.facebook.com/orvik.roza");
inline const QString kAuthorTwitterText = QStringLiteral("twitter.com/orvik_roza");
inline const QString kAuthorTwitterAddress = QStringLiteral("https://www.twitter.com/orvik_roza");

// The two web-mail services: the label shows the mail domain, a click opens
// the service's home page.
inline const QString kGmailDomain = QStringLiteral("gmail.com");
inline const QString kGmailAddress = QStringLiteral("http://www.gmail.com");
inline const QString kHotmailDomain = QStringLiteral("hotmail.com");
inline const QString kHotmailAddress = QStringLiteral("http://www.hotmail.com");

}  // namespace contact
