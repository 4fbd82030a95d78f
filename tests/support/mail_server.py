"""Runs aiosmtpd on the listening socket given as standard input.

Each mail is added to the file "delivered": the greeting name, the sender and the recipients on
one line, then the message.
"""

import asyncio
import socket

from aiosmtpd.smtp import SMTP

LIFETIME = 60  # seconds; a test that crashes leaves no server behind


class Mailbox:
    async def handle_DATA(self, server, session, envelope):
        route = " ".join([session.host_name, envelope.mail_from, *envelope.rcpt_tos])
        with open("delivered", "ab") as file:
            file.write(route.encode() + b"\n" + envelope.original_content)
        return "250 OK"


async def main():
    await asyncio.get_running_loop().create_server(
        lambda: SMTP(Mailbox(), hostname="mail.example"), sock=socket.socket(fileno=0)
    )
    await asyncio.sleep(LIFETIME)


asyncio.run(main())
