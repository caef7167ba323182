#!/usr/bin/python3
"""A remote peer of the command servers for the tests: one request per line of
standard input, one answer per line of standard output, both JSON.

A request line: {"endpoint": "tcp://127.0.0.1:<port>", "text": "...",
optional "bytes": n (a text of n letters instead), "frames": [...] (a
message of several frames instead), "source": "127.0.0.2" (the address the
connection comes from), "timeout": ms (default 20000)}.
The answer: {"reply": "<text>"} or {"reply": null} when none came in time.
Each request goes on a socket of its own, closed after it.
"""
import json
import sys

import zmq

context = zmq.Context()
for line in sys.stdin:
    request = json.loads(line)
    socket = context.socket(zmq.REQ)
    socket.setsockopt(zmq.LINGER, 0)
    endpoint = request["endpoint"]
    if "source" in request:
        endpoint = "tcp://%s:0;%s" % (request["source"], endpoint[len("tcp://"):])
    socket.connect(endpoint)
    if "frames" in request:
        socket.send_multipart([frame.encode() for frame in request["frames"]])
    elif "bytes" in request:
        socket.send(b"x" * request["bytes"])
    else:
        socket.send(request["text"].encode())
    reply = None
    if socket.poll(request.get("timeout", 20000)):
        reply = socket.recv().decode("utf-8", "replace")
    socket.close()
    print(json.dumps({"reply": reply}), flush=True)
