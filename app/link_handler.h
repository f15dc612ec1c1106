#pragma once

#include <QString>

namespace tarvelo {

// The desktop entry that makes this program the handler of "tarvelo:" links:
// a link opened in a browser or a messenger starts it with the link, which it
// takes as the "/ip:" argument (the lobby opens and logs in on the server of
// the settings; a link never chooses the host).
inline constexpr char LinkHandlerFileName[] = "tarvelo.desktop";
QString LinkHandlerEntry(const QString& programPath);

enum class TLinkHandler { Unchanged, Registered, Failed };
// At start: writes the entry into the user's applications folder when it is
// missing or names another program, and makes it the default handler of
// "tarvelo:" with xdg-mime. An entry that is already right is left alone.
TLinkHandler RegisterLinkHandler(const QString& applicationsFolder, const QString& programPath);

}  // namespace tarvelo
