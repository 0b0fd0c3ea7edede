/*
 * Replaces SQLite's like() with one that folds case beyond ASCII. A pattern is first split into
 * folded characters and wildcard marks and sorted into one of three kinds; vergleichen then picks
 * a byte search, a prefix comparison or the general matcher. SQLite calls come through
 * like_funktion, which keeps the split pattern between rows, while Like_passt does the same work
 * directly and splits the pattern on each call.
 */
#include "platform/Like_Unicode.h"

#include "platform/DbFehler.h"

#include <QChar>
#include <cstring>
#include <sqlite3.h>
#include <vector>

namespace {

// Both marks lie above anything lesen can return (at most 0x1FFFFF), so an escaped "%" in the
// split pattern stays distinct from the wildcard.
constexpr char32_t Beliebig_viele = 0xFFFFFFFF;
constexpr char32_t Ein_Zeichen = 0xFFFFFFFE;

// One character of UTF-8 at p (before ende); a byte that starts no valid
// sequence stands for itself.
char32_t lesen(const unsigned char*& p, const unsigned char* ende)
{
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    // The number of continuation bytes that must follow. A byte from 0x80 to 0xBF cannot start a
    // sequence and gets 0.
    int folge = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (folge == 0 || ende - p < folge)
        return b;
    // Keeps the payload bits of the first byte: for 0xC3 0xA4 that is 3, and the loop makes it 3 *
    // 64 + 0x24 = 0xE4.
    char32_t c = b & (0x3F >> folge);
    for (int i = 0; i < folge; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return b;
        c = (c << 6) | (p[i] & 0x3F);
    }
    // Moved only after every continuation byte was checked, so a broken sequence uses up one byte
    // and reading resumes right behind it.
    p += folge;
    return c;
}

constexpr unsigned char klein_ascii(unsigned char b) { return b >= 'A' && b <= 'Z' ? b + 32 : b; }

// Folds to lower case, but keeps a character outside ASCII whose lower case would be ASCII: U+212A
// stays as it is instead of becoming "k".
char32_t falten(char32_t c)
{
    if (c < 0x80)
        return klein_ascii(static_cast<unsigned char>(c));
    const char32_t klein = QChar::toLower(c);
    return klein < 0x80 ? c : klein;
}

// The pattern as folded characters and the two wildcards; false when an
// escape character ends it (then nothing matches, as in SQLite).
bool zerlegen(const char* muster, int laenge, char32_t escape, std::vector<char32_t>& aus)
{
    auto p = reinterpret_cast<const unsigned char*>(muster);
    const auto ende = p + laenge;
    while (p < ende) {
        char32_t c = lesen(p, ende);
        // Tested before the wildcards, so an escaped "%" or "_" is stored as an ordinary
        // character.
        if (escape != 0 && c == escape) {
            if (p >= ende)
                return false;
            aus.push_back(falten(lesen(p, ende)));
        } else if (c == '%') {
            // A run of "%" is stored as one, which the choice of kind in zerlegen_in and the
            // matcher's return point can build on.
            if (aus.empty() || aus.back() != Beliebig_viele)
                aus.push_back(Beliebig_viele);
        } else if (c == '_') {
            aus.push_back(Ein_Zeichen);
        } else {
            aus.push_back(falten(c));
        }
    }
    return true;
}

// "%" + ASCII letters + "%": a byte search, the common case of the searches.
// An ASCII byte in UTF-8 is always a character of its own, so this gives
// what the general matcher gives.
bool enthaelt_ascii(const std::vector<char32_t>& m, const unsigned char* text, size_t laenge)
{
    const size_t n = m.size() - 2;
    if (n == 0)
        return true;
    if (laenge < n)
        return false;
    // Large enough because zerlegen_in picks this search only for fewer than 258 entries, that is
    // at most 255 between the two "%".
    unsigned char nadel[256];
    for (size_t i = 0; i < n; ++i)
        nadel[i] = static_cast<unsigned char>(m[i + 1]);
    const unsigned char erstes = nadel[0];
    const unsigned char gross = erstes >= 'a' && erstes <= 'z' ? erstes - 32 : erstes;
    const unsigned char* letzter_start = text + (laenge - n);
    const unsigned char* p = text;
    // The next places of both cases of the first character, found with memchr.
    auto suchen = [&](unsigned char b, const unsigned char* ab) -> const unsigned char* {
        if (ab > letzter_start)
            return nullptr;
        return static_cast<const unsigned char*>(std::memchr(ab, b, size_t(letzter_start - ab) + 1));
    };
    const unsigned char* a = suchen(erstes, p);
    const unsigned char* b = gross != erstes ? suchen(gross, p) : nullptr;
    // a and b are the next places of the lower and upper case first letter. The earlier one is
    // compared, and only that one is searched anew, so no candidate is skipped.
    while (a || b) {
        const unsigned char* k = !a ? b : !b ? a : (a < b ? a : b);
        size_t i = 1;
        while (i < n && klein_ascii(k[i]) == nadel[i])
            ++i;
        if (i == n)
            return true;
        if (k == a)
            a = suchen(erstes, k + 1);
        else
            b = suchen(gross, k + 1);
    }
    return false;
}

// General matcher over the split pattern. On a mismatch the last "%" swallows one more character
// and matching restarts behind it. For "%ab" on "aab", the second "a" fails against "b", the start
// moves to index 1, and "ab" then matches to the end.
bool passt(const std::vector<char32_t>& m, const unsigned char* text, const unsigned char* ende)
{
    // Greedy with one point of return: the last "%" seen.
    size_t mi = 0;
    const unsigned char* t = text;
    size_t stern = size_t(-1);
    const unsigned char* stern_text = nullptr;
    while (t < ende) {
        const unsigned char* naechstes = t;
        const char32_t c = lesen(naechstes, ende);
        if (mi < m.size() && m[mi] == Beliebig_viele) {
            stern = mi++;
            stern_text = t;
            continue;
        }
        if (mi < m.size() && (m[mi] == Ein_Zeichen || m[mi] == falten(c))) {
            ++mi;
            t = naechstes;
            continue;
        }
        if (stern == size_t(-1))
            return false;
        mi = stern + 1;
        // Steps by a whole character, so a retry never begins inside a UTF-8 sequence.
        lesen(stern_text, ende);
        t = stern_text;
    }
    // With the text used up, a "%" left in the pattern still matches the empty rest.
    while (mi < m.size() && m[mi] == Beliebig_viele)
        ++mi;
    return mi == m.size();
}

// Both wildcard marks are above 0x80 as well, so this one test also rules out "_" and an inner
// "%".
bool nur_ascii_ohne_einzelzeichen(const std::vector<char32_t>& m, size_t von, size_t bis)
{
    for (size_t i = von; i < bis; ++i)
        if (m[i] >= 0x80)
            return false;
    return true;
}

// A pattern taken apart once per statement (kept by SQLite with the
// statement while the pattern stays the same).
struct Zerlegt {
    std::vector<char32_t> m;
    char32_t escape = 0;
    bool gueltig = false;
    enum { Allgemein, Enthaelt_ascii, Beginnt_ascii } art = Allgemein;
};

// Expects a fresh z: characters are appended to m, and art is set only for the two fast kinds. A
// lone "%" becomes Beginnt_ascii with an empty prefix and so matches every text.
void zerlegen_in(Zerlegt& z, const char* muster, int laenge, char32_t escape)
{
    z.escape = escape;
    z.gueltig = zerlegen(muster, laenge, escape, z.m);
    const auto& m = z.m;
    if (m.size() >= 2 && m.size() < 258 && m.front() == Beliebig_viele && m.back() == Beliebig_viele
        && nur_ascii_ohne_einzelzeichen(m, 1, m.size() - 1))
        z.art = Zerlegt::Enthaelt_ascii;
    else if (!m.empty() && m.back() == Beliebig_viele && nur_ascii_ohne_einzelzeichen(m, 0, m.size() - 1))
        z.art = Zerlegt::Beginnt_ascii;
}

bool vergleichen(const Zerlegt& z, const char* text, int text_laenge)
{
    if (!z.gueltig)
        return false;
    const auto t = reinterpret_cast<const unsigned char*>(text);
    const size_t laenge = size_t(text_laenge);
    if (z.art == Zerlegt::Enthaelt_ascii)
        return enthaelt_ascii(z.m, t, laenge);
    if (z.art == Zerlegt::Beginnt_ascii) {
        const size_t n = z.m.size() - 1;
        if (laenge < n)
            return false;
        for (size_t i = 0; i < n; ++i)
            if (klein_ascii(t[i]) != z.m[i])
                return false;
        return true;
    }
    return passt(z.m, t, t + laenge);
}

void like_funktion(sqlite3_context* kontext, int argc, sqlite3_value** argv)
{
    // SQLite passes the pattern first: "x LIKE y" arrives as like(y, x).
    const auto muster = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const auto text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    if (!muster || !text)
        return; // NULL
    char32_t escape = 0;
    if (argc == 3) {
        const auto e = sqlite3_value_text(argv[2]);
        if (!e)
            return;
        const auto e_ende = e + sqlite3_value_bytes(argv[2]);
        const unsigned char* p = e;
        escape = p < e_ende ? lesen(p, e_ende) : 0;
        // Rejects an empty escape string as well as one with bytes left after its first character.
        if (p == e || p != e_ende) {
            sqlite3_result_error(kontext, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    auto* z = static_cast<Zerlegt*>(sqlite3_get_auxdata(kontext, 0));
    // SQLite ties the kept data to the pattern argument alone, so a changed escape character has
    // to be noticed here.
    if (!z || z->escape != escape) {
        z = new Zerlegt;
        zerlegen_in(*z, muster, sqlite3_value_bytes(argv[0]), escape);
        sqlite3_set_auxdata(kontext, 0, z, [](void* p) { delete static_cast<Zerlegt*>(p); });
        // Read back because SQLite may discard the data at once, running the deleter; the old
        // pointer must not be used after the call.
        z = static_cast<Zerlegt*>(sqlite3_get_auxdata(kontext, 0));
        if (!z) {
            sqlite3_result_error_nomem(kontext);
            return;
        }
    }
    sqlite3_result_int(kontext, vergleichen(*z, text, sqlite3_value_bytes(argv[1])));
}

} // namespace

bool Like_passt(const char* muster, int muster_laenge, const char* text, int text_laenge, char32_t escape)
{
    Zerlegt z;
    zerlegen_in(z, muster, muster_laenge, escape);
    return vergleichen(z, text, text_laenge);
}

void Like_registrieren(sqlite3* db)
{
    // SQLite accepts only deterministic functions in the condition of a partial index.
    const int art = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // LIKE without ESCAPE calls the form with two arguments, LIKE with it the one with three; both
    // need replacing to behave alike.
    for (int argc : {2, 3}) {
        const int rc =
            sqlite3_create_function_v2(db, "like", argc, art, nullptr, like_funktion, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            throw DbFehler(QString::fromUtf8(sqlite3_errmsg(db)), rc);
    }
}
