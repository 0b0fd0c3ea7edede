#!/usr/bin/env python3
"""Writes the expected derivation results to ableitung_erwartet.json.

A second, independent implementation of the password and seed derivation
(hashlib only). Run it once when the derivation table changes:
    python3 ableitung_erwartet.py > ableitung_erwartet.json
"""
import hashlib
import json
import sys

HASH_ZUSATZ_1 = "R4#qm!T"
HASH_ZUSATZ_2 = "Lm9$vQ2&kT7pZ\u00a7xB4nW8rJ1yH6cF3gD5sE"
HASH_ZUSATZ_3 = "a\u00a7T\u00a7\u00f6w2K"
SEED_ALPHABET = "9ABCDEFGHIJKLMNOPQRSTUVWXYZ"
STANDARD_POOL = "ABCDEFGHKKLPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
ALLE_KLASSEN = ("ABCDEFGHJKLMNPQRSTUVWXYZ" "abcdefghijklmnopqrstuvwxyz"
                "0123456789" "!$&=?#*+@")
MAX_SCHRITTE = 30000


def nbytes(s):
    return len(s.encode("utf-8"))


def h(s):
    if s == "":
        return ""
    return hashlib.sha256(s.encode("utf-8")).hexdigest().upper()


def ziffern(s):
    return "".join(c for c in s if "0" <= c <= "9")


def trimmen(s):
    a, e = 0, len(s)
    while a < e and ord(s[a]) <= 32:
        a += 1
    while e > a and ord(s[e - 1]) <= 32:
        e -= 1
    return s[a:e]


def generieren(wort, n, laenge, pool):
    """Returns (output, refused)."""
    w = trimmen(wort) + str(laenge)
    if nbytes(w) < 5:
        return "", True
    if not any(32 <= ord(c) <= 122 for c in pool):
        return "", True  # nothing could ever be drawn
    out = ""
    a = h(w + HASH_ZUSATZ_1 + str(n)) + str(laenge)
    p = 0
    k = 0
    b = ""
    e = ""
    while True:
        if p == 0:
            t = h(a + HASH_ZUSATZ_2)
            b = t + str(n) + str(laenge) + pool
            b = h(b + HASH_ZUSATZ_3 + str(k) + pool + str(k) + pool) + b
            e = ziffern(b)
            e = e + e
            while len(e) <= 60:
                e = e + e
            p = 1
        v = int(e[p - 1:p + 2])
        if 32 <= v <= 122 and chr(v) in pool:
            out += chr(v)
        p += 3
        k += 1
        if p > 50:
            a = b
            p = 0
        if k > MAX_SCHRITTE:
            break
        if len(out) >= laenge:
            break
    return out, False


def erzeugen(wort, laenge, pool):
    """Generation on Return: returns (output, number of refusals)."""
    out, abgewiesen = generieren(wort, nbytes(wort) + 4, laenge, pool)
    if abgewiesen:
        return "", 1  # a refused word or pool ends the generation, also in the seed mode
    if "9" not in out and pool == SEED_ALPHABET:
        out, _ = generieren(wort + "101", nbytes(wort), laenge, pool)
    return out, 0


def erstes_seed_wort(mit_wiederholung):
    """First word "Saat<i>" whose first seed pass has (or lacks) a "9"."""
    i = 1
    while True:
        wort = "Saat%d" % i
        out, _ = generieren(wort, nbytes(wort) + 4, 81, SEED_ALPHABET)
        if ("9" not in out) == mit_wiederholung:
            return wort, out
        i += 1


def main():
    faelle = [
        ("gewoehnlich", "Sonnenblume", 18, STANDARD_POOL),
        ("gewoehnlich_lang", "Haus(2024)=Berg", 40, ALLE_KLASSEN),
        ("gewoehnlich_99", "Zugspitze", 99, STANDARD_POOL),
        ("umlaute", "L\u00f6wenz\u00e4hne\u00a7", 20, STANDARD_POOL),
        ("blanks_zaehlen_nur_in_n", "  Sonnenblume ", 18, STANDARD_POOL),
        ("kuerzestes_zweistellig", "abc", 18, STANDARD_POOL),
        ("kuerzestes_einstellig", "abcd", 9, STANDARD_POOL),
        ("kuerzestes_umlaut", "\u00e4b", 18, STANDARD_POOL),
        ("abgewiesen_zweistellig", "ab", 18, STANDARD_POOL),
        ("abgewiesen_einstellig", "abc", 9, STANDARD_POOL),
        ("abgewiesen_getrimmt", " \t ab \n", 18, STANDARD_POOL),
        ("laenge_null_leer", "Sonnenblume", 0, STANDARD_POOL),
        ("laenge_null_ein_zeichen", "Null2", 0, STANDARD_POOL),
        ("nur_ziffern", "Sonnenblume", 18, "0123456789"),
        ("pool_ohne_ziehbares_zeichen", "Sonnenblume", 18, "{|}~\u00e4\u00f6\u00fc\u00a7"),
        ("pool_fast_unbrauchbar", "Sonnenblume", 99, "~\u00e4A"),
        ("pool_ohne_neun_keine_wiederholung", "Saat1", 30, "ABCDEFGH"),
        ("abgewiesen_leer", "", 18, STANDARD_POOL),
        ("abgewiesen_ein_zeichen", "a", 18, STANDARD_POOL),
        ("seed_abgewiesen_leer", "", 81, SEED_ALPHABET),
        ("seed_abgewiesen_ein_zeichen", "a", 81, SEED_ALPHABET),
        ("seed_abgewiesen_zweistellig", "ab", 81, SEED_ALPHABET),
        ("seed_abgewiesen_einstellig", "abc", 9, SEED_ALPHABET),
        ("seed_kuerzestes_zweistellig", "abc", 81, SEED_ALPHABET),
    ]
    wort, _ = erstes_seed_wort(False)
    faelle.append(("seed_ohne_wiederholung", wort, 81, SEED_ALPHABET))
    wort, erster = erstes_seed_wort(True)
    faelle.append(("seed_mit_wiederholung", wort, 81, SEED_ALPHABET))

    tabelle = []
    for name, wort, laenge, pool in faelle:
        out, abweisungen = erzeugen(wort, laenge, pool)
        eintrag = {"name": name, "wort": wort, "laenge": laenge, "pool": pool,
                   "erwartet": out, "meldungen": abweisungen}
        if name == "seed_mit_wiederholung":
            eintrag["erster_durchgang"] = erster
        tabelle.append(eintrag)
    json.dump(tabelle, sys.stdout, ensure_ascii=False, indent=1)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()
