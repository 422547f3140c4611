"""Reads a vCard file with python3-vobject, a reader independent of the program's own, and
prints one line a card: the fields the program keeps, tab-separated, with blanks for absent ones
(a line end in a value is written \\n):

  family, given, organisation, department, title, first phone, its types (comma-separated),
  second phone, street, postal code, note, categories (comma-separated), e-mail, uid
"""
import sys

import vobject


def value(card, name, default=""):
    child = getattr(card, name, None)
    return child.value if child is not None else default


def phone(tel):
    number = tel.value
    return number[4:] if number.startswith("tel:") else number


def types(line):
    found = []
    for t in line.params.get("TYPE", []):
        found.extend(part.lower() for part in t.split(","))
    return ",".join(found)


def main(path):
    with open(path, encoding="utf-8") as f:
        for card in vobject.readComponents(f.read()):
            n = value(card, "n", None)
            org = value(card, "org", [])
            tels = card.contents.get("tel", [])
            adr = value(card, "adr", None)
            categories = value(card, "categories", [])
            fields = [
                n.family if n else "", n.given if n else "",
                org[0] if len(org) > 0 else "", org[1] if len(org) > 1 else "",
                value(card, "title"),
                phone(tels[0]) if tels else "", types(tels[0]) if tels else "",
                phone(tels[1]) if len(tels) > 1 else "",
                adr.street if adr else "", adr.code if adr else "",
                value(card, "note"), ",".join(categories), value(card, "email"), value(card, "uid"),
            ]
            print("\t".join(str(f).replace("\n", "\\n") for f in fields))


main(sys.argv[1])
