"""Imports an .apkg deck into a fresh Mnemosyne collection, as its File > Import does, and
writes what Mnemosyne made of it as JSON: each fact's GUID and fields, and each card's tags
and rendered question and answer; OUT.json.media gets the SHA-1 of each file Mnemosyne copied
into its media folder, by name.
    /usr/bin/python3 mnemosyne_import.py DATA_DIR DECK.apkg OUT.json
"""
import hashlib
import json
import os
import sys

from mnemosyne.script import Mnemosyne

data_dir, deck, out = sys.argv[1:4]
mnemosyne = Mnemosyne(data_dir)
try:
    importer = next(f for f in mnemosyne.component_manager.all("file_format")
                    if type(f).__name__ == "Anki2")
    importer.do_import(deck)
    db = mnemosyne.database()
    facts = {}
    for _id, guid in db.con.execute("select _id, id from facts"):
        fields = dict(db.con.execute(
            "select key, value from data_for_fact where _fact_id=?", (_id,)))
        cards = [{"question": q, "answer": a, "tags": sorted(t.split(", "))}
                 for q, a, t in db.con.execute(
                     "select question, answer, tags from cards where _fact_id=?", (_id,))]
        facts[guid] = {"text": fields.get("0"), "extra": fields.get("1"), "cards": cards}
    with open(out, "w", encoding="utf-8") as f:
        json.dump(facts, f, ensure_ascii=False)
    media = {}
    for name in os.listdir(db.media_dir()):
        path = os.path.join(db.media_dir(), name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                media[name] = hashlib.sha1(f.read()).hexdigest()
    with open(out + ".media", "w", encoding="utf-8") as f:
        json.dump(media, f)
finally:
    mnemosyne.finalise()
