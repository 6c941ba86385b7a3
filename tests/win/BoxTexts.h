#pragma once

// What the index command's message boxes say for the sample collection the driver is given: the
// described texts, and below them the lines the window adds, written out here as a user reads
// them rather than worked out by the code that makes them.
#include <string>

namespace driver {

constexpr const char* Created = "Creazione del file ALBUMS.INF effettuata con successo.";
constexpr const char* ReplaceQuestion = "File ALBUMS.INF esistente. Sostituirlo ?";

/// The replace question with `change` below it, after an empty line.
std::string questionTelling(const std::string& change);

/// The change line of a rebuild that would change nothing.
constexpr const char* NoDifference = "Nessuna differenza.";

/// The success message for the sample collection holding `albums` albums: the described text,
/// then how many albums were written and the one name the player shows otherwise
/// ("Dvořák - Sinfonie").
std::string createdInSample(long long albums);

} // namespace driver
