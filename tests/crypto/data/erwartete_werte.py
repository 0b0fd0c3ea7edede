#!/usr/bin/env python3
"""Reference values for the pass-phrase derivation, the password identifier
and the paranoid line scramble, computed with hashlib independently of the
C++ code. Run once; the printed values are pasted into the tests."""
import hashlib

PW_SALZ = "Tq7mRb2XcLp9VnWd4KsHy8ZfJg3UaE6oBt1N"
PIN_SALZ = "PzoRtaVkQsu"
DATEI_SALZ = "Nh4_JeW8qT_rYc2dMv"


def sha_text(s):
    return hashlib.sha256(s.encode("utf-8")).hexdigest().upper() if s else ""


def ableiten(code, pw, pin, datei):
    if code == "88":
        return pw
    p = PW_SALZ + sha_text(pw)
    if code in ("12", "14"):
        p += PIN_SALZ + sha_text(pin)
    if code in ("13", "14"):
        f = hashlib.sha256(datei).hexdigest().upper()
        p = f + DATEI_SALZ + p
    return sha_text(p)[4:61]


def kennung(s):
    return hashlib.md5(s.encode("utf-8")).hexdigest()[4:8].upper()


SCHLUESSEL = b"Schl\xc3\xbcssel\x00\xff\x01 Datei\r\n"
FAELLE = [
    ("88", "Pässwörd€ 1", "", b""),
    ("11", "Pässwörd€ 1", "", b""),
    ("11", " abcde ", "", b""),
    ("12", "Pässwörd€ 1", "0815", b""),
    ("13", "Pässwörd€ 1", "", SCHLUESSEL),
    ("14", "Pässwörd€ 1", "0815", SCHLUESSEL),
    ("14", "Pässwörd€ 1", "0815", SCHLUESSEL[:-1] + b"\x0b"),
    ("77", "Pässwörd€ 1", "", b""),
]

print("key file identifier:", hashlib.sha256(SCHLUESSEL).hexdigest().upper()[6:9])
for code, pw, pin, datei in FAELLE:
    pp = ableiten(code if code in ("88", "11", "12", "13", "14") else "11", pw, pin, datei)
    print(code, repr(pw), repr(pin), len(datei), "->", pp, "Kennung", kennung(pp))

# Paranoid line scramble: digit positions 1 and 2 of the digits of
# SHA-256(pass phrase); prefix 5 + d1, swap 10 + d2; thresholds 4, 9, 16, 25
# with extra steps 1, 1, 2, 3.
def ziffern(s):
    return "".join(c for c in s if c.isdigit())


def getauschte_indizes(pp, letzter):
    d = ziffern(sha_text(pp))
    a = 5 + int(d[0])
    b = 10 + int(d[1])
    i, liste = 1, []
    while True:
        liste.append(i)
        i += 1
        for t, s in ((4, 1), (9, 1), (16, 2), (25, 3)):
            if i > t:
                i += s
        if i > letzter:
            break
    return a, b, liste


for pp in ("Pässwörd€ 1", "ffggf-test"):
    a, b, liste = getauschte_indizes(pp, 40)
    zeile = "".join(chr(ord("A") + k % 26) if k < 26 else chr(ord("a") + k - 26) for k in range(52)) + "0123456789+/"
    neu = zeile[:a] + zeile[a + b:a + 2 * b] + zeile[a:a + b] + zeile[a + 2 * b:]
    print(repr(pp), "a", a, "b", b, "indices", liste)
    print("   ", zeile, "->", neu)
