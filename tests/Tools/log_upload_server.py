#!/usr/bin/python3
"""HTTP endpoint for the log upload tests.

Usage: log_upload_server.py MODE[-late] RECORD_FILE
Listens on 127.0.0.1 on a free port and prints the port on the first line of
its output.  Every accepted connection, every request and every reply sent is
appended to RECORD_FILE as one JSON line; a request record holds its number,
the request line, the headers in arrival order, the raw form body and its
fields, with the log data percent-decoded and Base64-decoded here,
independently of the client; a reply record names the request it answered and
the times (time.monotonic()) its sending began and ended.
MODE "answer" replies "200 OK" to every request; "silent" never replies;
"close" replies with "Connection: close" and closes the connection;
"http10" replies as an HTTP/1.0 server, which closes after each reply;
"split" replies as "close" does, its head cut in two writes a moment apart,
so that the client needs more than one read for it.
With "-late" the reply to the first request is held until the client sends
more on that connection or leaves it: late, whatever the client's time-out
and the machine's speed.
"""

import base64
import binascii
import json
import select
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MODE, _, LATE = sys.argv[1].partition("-")
RECORD_FILE = sys.argv[2]
record_lock = threading.Lock()
requests_seen = 0


def record(entry):
    with record_lock, open(RECORD_FILE, "a", encoding="utf-8") as out:
        out.write(json.dumps(entry) + "\n")


def record_request(entry):
    """Records a request under the next number, which it returns."""
    global requests_seen
    with record_lock, open(RECORD_FILE, "a", encoding="utf-8") as out:
        requests_seen += 1
        entry["request"] = requests_seen
        out.write(json.dumps(entry) + "\n")
    return entry["request"]


def wait_for_client_move(connection):
    """Returns once the client has sent more on the connection or left it."""
    ready, _, _ = select.select([connection], [], [], 120)
    if not ready:
        raise RuntimeError("the client neither sent more nor left the connection")


def decode_log_data(body):
    """Bytes of the logData field (the last field), or None when it is not valid Base64."""
    marker = "&logData="
    at = body.rfind(marker)
    if at < 0:
        return None
    try:
        text = urllib.parse.unquote_to_bytes(body[at + len(marker):].replace("+", " "))
        return base64.b64decode(text, validate=True).hex()
    except (binascii.Error, ValueError):
        return None


def client_receive_queue(client_port):
    """The bytes waiting in the receive queue of the client's end of a
    loopback connection, from /proc/net/tcp; None once it is gone."""
    with open("/proc/net/tcp") as table:
        for line in table.readlines()[1:]:
            fields = line.split()
            local_port = int(fields[1].split(":")[1], 16)
            if local_port == client_port:
                return int(fields[4].split(":")[1], 16)
    return None


def wait_until_read_by_client(client_port):
    """Returns once the client has taken what was sent so far, so that the
    rest reaches it in a read of its own."""
    deadline = time.monotonic() + 60
    while client_receive_queue(client_port):
        if time.monotonic() > deadline:
            raise RuntimeError("the client never read the first half of the reply")
        # Polled: no call tells the other end when the client has read.
        time.sleep(0.005)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        record({"accepted": "%s:%d" % self.client_address})

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("latin-1")
        number = record_request({
            "connection": "%s:%d" % self.client_address,
            "requestLine": self.raw_requestline.decode("latin-1"),
            "headers": [[name, value] for name, value in self.headers.items()],
            "body": body,
            "fields": dict(urllib.parse.parse_qsl(body.split("&logData=")[0],
                                                  keep_blank_values=True)),
            "logData": decode_log_data(body),
        })
        if MODE == "silent":
            time.sleep(600)
            return
        if LATE and number == 1:
            wait_for_client_move(self.connection)
        answering_at = time.monotonic()
        try:
            self.reply()
        except OSError:
            # The client left before the late reply.
            self.close_connection = True
            return
        record({"answered": number, "answeringAt": answering_at, "answeredAt": time.monotonic()})

    def reply(self):
        # One write, except in "split".
        if MODE == "close":
            self.close_connection = True
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                             b"Connection: close\r\nContent-Length: 2\r\n\r\nok")
        elif MODE == "split":
            self.close_connection = True
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n")
            self.wfile.flush()
            wait_until_read_by_client(self.client_address[1])
            self.wfile.write(b"Connection: close\r\nContent-Length: 2\r\n\r\nok")
        elif MODE == "http10":
            self.close_connection = True
            self.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nok")
        else:
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                             b"Content-Length: 2\r\n\r\nok")
        self.wfile.flush()

    def log_message(self, *args):
        pass


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
