#!/usr/bin/python3
"""Notes how sway holds the windows of the given titles until it is ended: one line
"LABEL floating_con|con WIDTH HEIGHT" (the surface's size) for each window found, read from
sway's tree every 50 ms and at once after every window event, so that a window shown for a
moment is seen even on a busy machine. Prints "ready" once it is listening.
Usage: swayheld.py SWAYSOCK LABEL=TITLE..."""
import json
import select
import socket
import struct
import sys

HEADER = struct.Struct("=6sII")  # "i3-ipc", payload length, message type
SUBSCRIBE = 2
GET_TREE = 4


def connect(path):
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(path)
    return connection


def read_exactly(connection, length):
    data = b""
    while len(data) < length:
        chunk = connection.recv(length - len(data))
        if not chunk:
            sys.exit(0)  # sway has ended
        data += chunk
    return data


def send(connection, kind, payload=b""):
    connection.sendall(HEADER.pack(b"i3-ipc", len(payload), kind) + payload)


def receive(connection):
    _, length, _ = HEADER.unpack(read_exactly(connection, HEADER.size))
    return json.loads(read_exactly(connection, length))


def nodes(node):
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield child
        yield from nodes(child)


def note(tree, titles):
    for label, title in titles:
        for node in nodes(tree):
            if node.get("name") == title and node["type"] in ("con", "floating_con"):
                geometry = node["geometry"]
                print(label, node["type"], geometry["width"], geometry["height"], flush=True)
                break


def main():
    titles = [argument.split("=", 1) for argument in sys.argv[2:]]
    events = connect(sys.argv[1])
    send(events, SUBSCRIBE, b'["window"]')
    receive(events)
    queries = connect(sys.argv[1])
    print("ready", flush=True)
    while True:
        if select.select([events], [], [], 0.05)[0]:
            receive(events)
        send(queries, GET_TREE)
        note(receive(queries), titles)


main()
