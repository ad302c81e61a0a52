# SPDX-License-Identifier: MIT
# -*- coding: utf-8 -*-
# Running the zux command line for the modules of this collection. Every check
# of a key or a value is zux's own: the modules only pass values on and read
# its JSON output.

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json
import os

# The exit codes of zux set and zux show: 0 done, 1 failed (the message on
# stderr, nothing written), 2 wrong call, 3 (set) the file was saved but what
# changed could not be printed. Anything else is a zux this module does not
# know.
EXIT_OK = 0
EXIT_FAILED = 1
EXIT_USAGE = 2
EXIT_SAVED_OUTPUT_FAILED = 3

# Shared by the modules' argument_spec.
EXECUTABLE_OPTION = dict(type='path')
PATH_OPTION = dict(type='path', required=True, aliases=['file'])


def refuse_standard_input(module, *options):
    """Fails the task when one of the file options is "-", which zux would
    take for its standard input, where a module has nothing to give."""
    for option in options:
        if module.params.get(option) == '-':
            module.fail_json(msg='%s: "-" (standard input) is no file here; give the path of a file' % option)


class Zux(object):
    """The zux binary on the managed host."""

    def __init__(self, module):
        self.module = module
        executable = module.params.get('executable')
        if executable:
            if not (os.path.isfile(executable) and os.access(executable, os.X_OK)):
                module.fail_json(msg='zux not found or not executable: %s' % executable)
            self.binary = executable
        else:
            self.binary = module.get_bin_path('zux', required=True)

    def run(self, args, data=None, cwd=None):
        """Runs zux with args in cwd; returns (rc, stdout, stderr) as text."""
        # Nothing in args is expanded, so no value can pass for an option.
        return self.module.run_command([self.binary] + args, data=data, binary_data=True,
                                       expand_user_and_vars=False, cwd=cwd)

    def fail(self, rc, out, err, **extra):
        """Fails the task with zux's own message."""
        message = err.strip() or out.strip() or 'zux ended with exit code %d' % rc
        # With --json, zux also names the trouble by a stable code on stdout.
        try:
            extra.setdefault('code', json.loads(out)['error']['code'])
        except (ValueError, KeyError, TypeError):
            pass
        self.module.fail_json(msg=message, rc=rc, stderr=err, stderr_lines=err.splitlines(),
                              **extra)

    def json_output(self, rc, out, err):
        """The JSON text zux printed on success; fails the task otherwise."""
        if rc != EXIT_OK:
            self.fail(rc, out, err)
        try:
            return json.loads(out)
        except ValueError as e:
            self.module.fail_json(msg='zux printed no JSON: %s' % e, rc=rc, stdout=out,
                                  stderr=err)
        return None
