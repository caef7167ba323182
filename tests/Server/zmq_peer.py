#!/usr/bin/python3
"""The remote operator program's end of the JSON client's requests, for the
tests: a reply socket on 127.0.0.1 (its port printed first), which records
every request text as one JSON line in the file given second and answers it
with the reply text that the JSON object in the file given first holds for
the request's "cmd" ("{}" for a command it does not name).  Runs until it is
ended.
"""
import json
import sys

import zmq

with open(sys.argv[1]) as replies_file:
    replies = json.load(replies_file)
context = zmq.Context()
socket = context.socket(zmq.REP)
port = socket.bind_to_random_port("tcp://127.0.0.1")
print(port, flush=True)
with open(sys.argv[2], "a") as record:
    while True:
        text = socket.recv().decode("utf-8")
        record.write(json.dumps(text) + "\n")
        record.flush()
        try:
            command = json.loads(text).get("cmd", "")
        except ValueError:
            command = ""
        socket.send(replies.get(command, "{}").encode("utf-8"))
